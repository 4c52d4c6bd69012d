#pragma once

#include "domain/choices.h"
#include "domain/text_size.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace lexavo {

/// One row of a choice popover: a stable id, a symbol name, a title and the selection mark.
struct ChoiceRow {
    QString id;
    QString icon;
    QString title;
    bool isSelected = false;

    bool operator==(const ChoiceRow &) const = default;
    /// The form QML delegates read: id, icon, title, isSelected.
    QVariantMap toMap() const;
};

/// What the user reads for a speech model, for instance "Zephra Gen-2".
QString displayName(SttModel model);

// Each list is built afresh from the current value; exactly one row is selected.
QList<ChoiceRow> modelChoices(SttModel current);
QList<ChoiceRow> contextChoices(ContextCategory current);
/// The selected row is the step nearest to `fontSize`, so a size between steps still marks one.
QList<ChoiceRow> textSizeChoices(double fontSize);
QList<ChoiceRow> audioSourceChoices(AudioSource current);

QVariantList toVariantList(const QList<ChoiceRow> &rows);

} // namespace lexavo
