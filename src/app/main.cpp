#include "session/json_preference_store.h"
#include "session/transcription_view_model.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lexavo"));
    QGuiApplication::setApplicationName(QStringLiteral("Lexavo Desktop"));

    lexavo::JsonPreferenceStore store(lexavo::JsonPreferenceStore::defaultFilePath());
    lexavo::TranscriptionViewModel::setServicesFactory([&store] {
        lexavo::SessionServices services;
        services.store = &store;
        return services;
    });

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Lexavo/Main.qml")));
    return QGuiApplication::exec();
}
