#pragma once

#include <QString>
#include <QUuid>

namespace lexavo {

/// Outcome of translating a typed word or phrase in the dictionary pane.
struct QuickTranslateResult {
    QUuid id = QUuid::createUuid();
    QString source;
    QString target;
    QString sourceLanguage;
    QString targetLanguage;
    double anchorY = 0;

    bool operator==(const QuickTranslateResult &) const = default;
};

} // namespace lexavo
