#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The application's QML modules are static plugins: every program that loads the
// application's window imports them, once, through this header.
Q_IMPORT_QML_PLUGIN(Lexavo_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Lexavo_IdentityPlugin)
Q_IMPORT_QML_PLUGIN(Lexavo_UpdatesPlugin)
Q_IMPORT_QML_PLUGIN(LexavoPlugin)
Q_IMPORT_QML_PLUGIN(Lexavo_AppPlugin)
