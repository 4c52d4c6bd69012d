#pragma once

#include "session/choice_list.h"
#include "session/context_sheet_draft.h"
#include "session/dictionary_panel_rules.h"
#include "session/language_picker.h"
#include "session/sidebar_model.h"
#include "session/support_popover.h"

#include <QtQml/qqml.h>

// The sidebar's, the sheets' and the panes' models, made known to QML.

struct LanguagePickerForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::LanguagePicker)
    QML_NAMED_ELEMENT(LanguagePicker)
};

struct ContextSheetDraftForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::ContextSheetDraft)
    QML_NAMED_ELEMENT(ContextSheetDraft)
};

struct SidebarModelForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::SidebarModel)
    QML_NAMED_ELEMENT(SidebarModel)
};

struct ChoiceListForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::ChoiceList)
    QML_NAMED_ELEMENT(ChoiceList)
};

struct SupportPopoverForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::SupportPopover)
    QML_NAMED_ELEMENT(SupportPopover)
};

struct DictionaryPanelRulesForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::DictionaryPanelRules)
    QML_NAMED_ELEMENT(DictionaryPanelRules)
    QML_SINGLETON
};
