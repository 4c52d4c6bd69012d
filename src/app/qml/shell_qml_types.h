#pragma once

#include "backend/identity/auth_service.h"
#include "backend/update/update_service.h"

#include <QtQml/qqml.h>

// The identity and update services stay free of QML; the shell's screens observe them.

struct AuthServiceForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::AuthService)
    QML_NAMED_ELEMENT(AuthService)
    QML_UNCREATABLE("The application owns the one AuthService.")
};

struct UpdateServiceForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::UpdateService)
    QML_NAMED_ELEMENT(UpdateService)
    QML_UNCREATABLE("Each workspace gets its UpdateService from the application.")
};
