#include "microphone_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <algorithm>

namespace lexavo {

namespace {

constexpr int maxReopensWithoutData = 3;

UserText said(const char *text) {
    return UserText::translated("lexavo::MicrophoneCapture", text);
}

UserText failure(QAudio::Error error) {
    const UserText failed =
        said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Microphone capture failed: %1"));
    switch (error) {
    case QAudio::OpenError:
        return failed.arg(said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                                                 "the input device could not be opened.")));
    case QAudio::IOError:
        return failed.arg(said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                                                 "the input device stopped delivering audio.")));
    case QAudio::FatalError:
        return failed.arg(
            said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "the audio system failed.")));
    default:
        return failed.arg(said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                                                 "the input device could not be started.")));
    }
}

std::optional<PcmFormat::Sample> sampleOf(QAudioFormat::SampleFormat format) {
    switch (format) {
    case QAudioFormat::Int16:
        return PcmFormat::Sample::Int16;
    case QAudioFormat::Int32:
        return PcmFormat::Sample::Int32;
    case QAudioFormat::Float:
        return PcmFormat::Sample::Float32;
    default:
        return std::nullopt;
    }
}

} // namespace

MicrophoneCapture::MicrophoneCapture(AudioCallbacks callbacks)
    : MicrophoneCapture(std::move(callbacks), Options{}) {}

MicrophoneCapture::MicrophoneCapture(AudioCallbacks callbacks, Options options)
    : m_callbacks(std::move(callbacks))
    , m_options(std::move(options)) {
    m_thread.setObjectName(QStringLiteral("lexavo-microphone"));
}

MicrophoneCapture::~MicrophoneCapture() {
    stop();
}

int MicrophoneCapture::bufferFrames(int sampleRate) {
    return static_cast<int>(
        std::max<std::uint32_t>(1024, static_cast<std::uint32_t>(sampleRate) / 10));
}

void MicrophoneCapture::reportFailure(const UserText &text) {
    m_relay->post([status = m_callbacks.status, text] {
        if (status)
            status(text);
    });
    if (m_callbacks.failed)
        m_relay->post(m_callbacks.failed);
}

void MicrophoneCapture::start() {
    if (m_relay && m_relay->isOpen())
        return;
    m_relay = std::make_unique<MainThreadRelay>();
    if (m_options.permission && !m_options.permission()) {
        reportFailure(said(deniedText));
        return;
    }
    m_devices = std::make_unique<QMediaDevices>();
    QObject::connect(m_devices.get(), &QMediaDevices::audioInputsChanged, m_devices.get(),
                     [this] { onInputsChanged(); });
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    if (openDefaultInput())
        m_relay->post([status = m_callbacks.status, text = said(startedText)] {
            if (status)
                status(text);
        });
}

bool MicrophoneCapture::openDefaultInput() {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    QAudioFormat format = device.preferredFormat();
    if (device.isNull() || format.sampleRate() <= 0 || format.channelCount() <= 0) {
        reportFailure(said(noDeviceText));
        return false;
    }
    if (!sampleOf(format.sampleFormat()))
        format.setSampleFormat(QAudioFormat::Int16);
    {
        std::lock_guard lock(m_deliveryMutex);
        m_format = {format.sampleRate(), format.channelCount(), *sampleOf(format.sampleFormat())};
        m_bufferBytes =
            static_cast<qsizetype>(bufferFrames(format.sampleRate())) * m_format.bytesPerFrame();
        m_pending.clear();
        m_isDelivering = true;
    }
    m_deviceId = device.id();

    QAudio::Error error = QAudio::NoError;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            m_source = new QAudioSource(device, format, m_worker);
            m_source->setBufferSize(m_bufferBytes);
            QIODevice *io = m_source->start();
            error = m_source->error();
            if (!io || error != QAudio::NoError) {
                delete m_source;
                m_source = nullptr;
                if (error == QAudio::NoError)
                    error = QAudio::OpenError;
                return;
            }
            QObject::connect(io, &QIODevice::readyRead, m_worker,
                             [this, io] { deliver(io->readAll()); });
            QObject::connect(m_source, &QAudioSource::stateChanged, m_worker,
                             [this, source = m_source](QAudio::State state) {
                                 if (state == QAudio::StoppedState &&
                                     source->error() != QAudio::NoError)
                                     m_relay->post([this] { onSourceStopped(); });
                             });
        },
        Qt::BlockingQueuedConnection);
    if (error != QAudio::NoError) {
        {
            std::lock_guard lock(m_deliveryMutex);
            m_isDelivering = false;
        }
        reportFailure(failure(error));
        return false;
    }
    return true;
}

void MicrophoneCapture::deliver(const QByteArray &data) {
    std::lock_guard lock(m_deliveryMutex);
    if (!m_isDelivering)
        return;
    m_pending.append(data);
    if (!data.isEmpty())
        m_reopensWithoutData = 0;
    qsizetype offset = 0;
    while (m_pending.size() - offset >= m_bufferBytes) {
        if (m_callbacks.buffer)
            m_callbacks.buffer(m_format,
                               QByteArrayView(m_pending.constData() + offset, m_bufferBytes));
        offset += m_bufferBytes;
    }
    m_pending.remove(0, offset);
}

void MicrophoneCapture::closeSource() {
    {
        std::lock_guard lock(m_deliveryMutex);
        m_isDelivering = false;
        m_pending.clear();
    }
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            if (m_source) {
                m_source->disconnect();
                m_source->stop();
                delete m_source;
                m_source = nullptr;
            }
        },
        Qt::BlockingQueuedConnection);
}

void MicrophoneCapture::onInputsChanged() {
    if (QMediaDevices::defaultAudioInput().id() == m_deviceId)
        return;
    // A new default (headphones plugged in) or the old one gone: follow the default.
    closeSource();
    openDefaultInput();
}

void MicrophoneCapture::onSourceStopped() {
    closeSource();
    {
        // A device that fails again right after every reopen is given up, with one text.
        std::lock_guard lock(m_deliveryMutex);
        if (++m_reopensWithoutData > maxReopensWithoutData) {
            reportFailure(failure(QAudio::IOError));
            return;
        }
    }
    openDefaultInput();
}

void MicrophoneCapture::stop() {
    if (m_relay)
        m_relay->close();
    m_devices.reset();
    closeSource();
    if (m_thread.isRunning()) {
        m_thread.quit();
        m_thread.wait();
    }
    m_worker = nullptr;
}

} // namespace lexavo
