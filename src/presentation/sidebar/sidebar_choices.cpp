#include "sidebar_choices.h"

#include <QCoreApplication>

namespace lexavo {

namespace {

QString contextIcon(ContextCategory category) {
    switch (category) {
    case ContextCategory::General:
        return QStringLiteral("square.grid.2x2");
    case ContextCategory::Meeting:
        return QStringLiteral("person.2");
    case ContextCategory::Lecture:
        return QStringLiteral("graduationcap");
    case ContextCategory::Medical:
        return QStringLiteral("cross.case");
    case ContextCategory::Legal:
        return QStringLiteral("scalemass");
    }
    return {};
}

QString contextTitle(ContextCategory category) {
    switch (category) {
    case ContextCategory::General:
        return QCoreApplication::translate("lexavo::ContextCategory", "General");
    case ContextCategory::Meeting:
        return QCoreApplication::translate("lexavo::ContextCategory", "Meeting");
    case ContextCategory::Lecture:
        return QCoreApplication::translate("lexavo::ContextCategory", "Lecture");
    case ContextCategory::Medical:
        return QCoreApplication::translate("lexavo::ContextCategory", "Medical");
    case ContextCategory::Legal:
        return QCoreApplication::translate("lexavo::ContextCategory", "Legal");
    }
    return {};
}

QString audioSourceIcon(AudioSource source) {
    switch (source) {
    case AudioSource::Mic:
        return QStringLiteral("mic.fill");
    case AudioSource::System:
        return QStringLiteral("speaker.wave.2.fill");
    case AudioSource::Both:
        return QStringLiteral("rectangle.on.rectangle");
    }
    return {};
}

} // namespace

QVariantMap ChoiceRow::toMap() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("title"), title},
            {QStringLiteral("isSelected"), isSelected}};
}

QString displayName(SttModel model) {
    switch (model) {
    case SttModel::ZephraGen1:
        return QStringLiteral("Zephra Gen-1");
    case SttModel::ZephraGen2:
        return QStringLiteral("Zephra Gen-2");
    case SttModel::Zephra25:
        return QStringLiteral("Zephra 2.5");
    }
    return {};
}

QList<ChoiceRow> modelChoices(SttModel current) {
    QList<ChoiceRow> rows;
    for (SttModel model : allSttModels) {
        rows.append({rawValue(model), QStringLiteral("slider.horizontal.3"), displayName(model),
                     model == current});
    }
    return rows;
}

QList<ChoiceRow> contextChoices(ContextCategory current) {
    QList<ChoiceRow> rows;
    for (ContextCategory category : allContextCategories) {
        rows.append({rawValue(category), contextIcon(category), contextTitle(category),
                     category == current});
    }
    return rows;
}

QList<ChoiceRow> textSizeChoices(double fontSize) {
    const TextSizeStep selected = nearestTextSizeStep(fontSize);
    QList<ChoiceRow> rows;
    for (const TextSize &size : textSizes) {
        rows.append({QString::fromLatin1(size.id), QStringLiteral("textformat.size"),
                     QCoreApplication::translate("lexavo::TextSize", size.title),
                     size.step == selected});
    }
    return rows;
}

QList<ChoiceRow> audioSourceChoices(AudioSource current) {
    QList<ChoiceRow> rows;
    for (AudioSource source : allAudioSources) {
        rows.append({rawValue(source), audioSourceIcon(source), audioSourceLabel(source),
                     source == current});
    }
    return rows;
}

QVariantList toVariantList(const QList<ChoiceRow> &rows) {
    QVariantList list;
    for (const ChoiceRow &row : rows)
        list.append(row.toMap());
    return list;
}

} // namespace lexavo
