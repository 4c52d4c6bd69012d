#include "decoder_pool.h"

#include "server_log.h"

#include <QFile>
#include <QtEndian>
#include <chrono>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace lexavo::server {

namespace {

// While memory is short, whether it came back is looked at again this often.
constexpr auto memoryRecheck = std::chrono::seconds(10);

// MemAvailable of /proc/meminfo, or nothing where the system does not say.
std::optional<qint64> availableMemoryBytes() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return std::nullopt;
}

} // namespace

DecoderPool::DecoderPool(Settings settings)
    : m_settings(std::move(settings)) {
    if (m_settings.spares > 0)
        m_thread = std::thread([this] { refill(); });
}

DecoderPool::~DecoderPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<SpeechDecoder> DecoderPool::take(QString *error) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_spares.empty()) {
            std::unique_ptr<SpeechDecoder> spare = std::move(m_spares.back());
            m_spares.pop_back();
            ++m_counts.fromSpares;
            m_wake.notify_all();
            return spare;
        }
    }
    // Waiting for the spare being made would tie this session to a thread that yields to every
    // session decoding; on a busy machine, loading here at full priority is sooner.
    std::unique_ptr<SpeechDecoder> decoder = make(error);
    if (decoder) {
        const std::lock_guard lock(m_mutex);
        ++m_counts.madeOnDemand;
    }
    return decoder;
}

int DecoderPool::readySpares() const {
    const std::lock_guard lock(m_mutex);
    return int(m_spares.size());
}

DecoderPool::Counts DecoderPool::counts() const {
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

std::unique_ptr<SpeechDecoder> DecoderPool::make(QString *error) const {
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(m_settings.model, error, m_settings.tuning);
    if (!decoder)
        return nullptr;
    const QByteArray &pcm = m_settings.warmUpSpeech;
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    decoder->warmUp(samples);
    return decoder;
}

bool DecoderPool::memoryAllows() const {
    const std::optional<qint64> available = availableMemoryBytes();
    return !available || *available >= m_settings.minimumAvailableBytes;
}

void DecoderPool::refill() {
    // Spares are made for later; sessions decoding now come first.
    setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
    std::unique_lock lock(m_mutex);
    bool reported = false;
    while (!m_stopping) {
        if (int(m_spares.size()) >= m_settings.spares) {
            m_wake.wait(lock);
            continue;
        }
        if (!memoryAllows()) {
            if (!reported)
                qCInfo(lcServer) << "not enough memory available to keep a speech decoder ready";
            reported = true;
            m_wake.wait_for(lock, memoryRecheck);
            continue;
        }
        reported = false;
        lock.unlock();
        QString problem;
        std::unique_ptr<SpeechDecoder> decoder = make(&problem);
        lock.lock();
        if (!decoder) {
            // The session that asks next will load it itself and say why it failed.
            qCWarning(lcServer).noquote() << "no speech decoder kept ready:" << problem;
            return;
        }
        m_spares.push_back(std::move(decoder));
    }
}

} // namespace lexavo::server
