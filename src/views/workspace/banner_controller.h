#pragma once

#include "presentation/transcription_view_model.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqml.h>

namespace lexavo {

/// Decides when the workspace banner shows and clears it after its delay: every new message
/// gets the full delay from its own appearance, and a hidden banner cancels the timer.
class BannerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lexavo::TranscriptionViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY
                   viewModelChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY shownChanged)
    /// The icon and its colour for the kind: decided here, not by each view.
    Q_PROPERTY(QString symbol READ symbol NOTIFY shownChanged)
    Q_PROPERTY(QColor tone READ tone NOTIFY shownChanged)
    /// A stalled session's banner: it stays until the user acts and offers a retry.
    Q_PROPERTY(bool offersRetry READ offersRetry NOTIFY shownChanged)
    /// The words on that banner's button: a retry, or what else the problem calls for.
    Q_PROPERTY(QString actionText READ actionText NOTIFY shownChanged)
    /// True when the last clearing came from the timer (it animates more slowly).
    Q_PROPERTY(bool clearedByTimer READ clearedByTimer NOTIFY shownChanged)
    Q_PROPERTY(int dismissDelay READ dismissDelay NOTIFY viewModelChanged)

public:
    enum class Kind { Success, Warning, Error };
    Q_ENUM(Kind)

    explicit BannerController(QObject *parent = nullptr);

    TranscriptionViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(TranscriptionViewModel *viewModel);
    bool isShown() const { return m_shown; }
    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    QString symbol() const;
    QColor tone() const;
    bool clearedByTimer() const { return m_clearedByTimer; }
    bool offersRetry() const { return m_offersRetry; }
    QString actionText() const { return m_actionText; }
    int dismissDelay() const { return m_timer.interval(); }
    bool isTimerRunning() const { return m_timer.isActive(); }

    /// The dismiss button.
    Q_INVOKABLE void dismiss();
    /// The button of a stalled session's banner: a retry, or what its problem calls for.
    Q_INVOKABLE void retry();

signals:
    void viewModelChanged();
    void shownChanged();

private:
    void sync();

    QPointer<TranscriptionViewModel> m_viewModel;
    QTimer m_timer;
    bool m_shown = false;
    bool m_clearedByTimer = false;
    bool m_offersRetry = false;
    bool m_timerWasOff = false; ///< the last banner persisted: the next one gets its full delay
    QString m_message;
    QString m_actionText;
    Kind m_kind = Kind::Success;
};

} // namespace lexavo
