#pragma once

#include "session/segment_list_model.h"
#include "session/session_settings.h"
#include "session/transcription_view_model.h"

#include <QtQml/qqml.h>

// The session layer stays free of QML; its types are made known to QML here.

struct TranscriptionViewModelForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::TranscriptionViewModel)
    QML_NAMED_ELEMENT(TranscriptionViewModel)
};

struct SessionSettingsForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::SessionSettings)
    QML_NAMED_ELEMENT(SessionSettings)
    QML_UNCREATABLE("Settings belong to a TranscriptionViewModel.")
};

struct SegmentListModelForeign {
    Q_GADGET
    QML_FOREIGN(lexavo::SegmentListModel)
    QML_NAMED_ELEMENT(SegmentListModel)
    QML_UNCREATABLE("Segment lists belong to a TranscriptionViewModel.")
};
