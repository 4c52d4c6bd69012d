#include "server_metrics.h"

namespace lexavo::server {

namespace {

void family(QByteArray &out, const char *name, const char *type, const char *help) {
    out += QByteArray("# HELP ") + name + ' ' + help + "\n# TYPE " + name + ' ' + type + '\n';
}

// Label values are ours (codes, outcomes), but escaped all the same.
QByteArray labelValue(const QString &value) {
    QByteArray out = value.toUtf8();
    out.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    return out;
}

void labelled(QByteArray &out, const char *name, const char *label,
              const QMap<QString, quint64> &values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out += QByteArray(name) + '{' + label + "=\"" + labelValue(it.key()) + "\"} " +
               QByteArray::number(it.value()) + '\n';
}

} // namespace

QByteArray ServerMetrics::prometheusText() const {
    QByteArray out;
    family(out, "lexavo_sessions_open", "gauge", "Transcription sessions open now.");
    out += "lexavo_sessions_open " + QByteArray::number(m_sessionsOpen) + '\n';
    family(out, "lexavo_sessions_total", "counter", "Transcription sessions opened.");
    out += "lexavo_sessions_total " + QByteArray::number(m_sessionsTotal) + '\n';
    family(out, "lexavo_audio_relayed_seconds_total", "counter",
           "Seconds of audio passed to the speech service.");
    out +=
        "lexavo_audio_relayed_seconds_total " + QByteArray::number(m_audioSeconds, 'f', 3) + '\n';
    family(out, "lexavo_upstream_errors_total", "counter",
           "Errors of the speech service, by its error code.");
    labelled(out, "lexavo_upstream_errors_total", "code", m_upstreamErrors);
    family(out, "lexavo_upstream_limit_refusals_total", "counter",
           "Sessions the speech service refused for its account's limits (429); the users "
           "were told to try again later.");
    out +=
        "lexavo_upstream_limit_refusals_total " + QByteArray::number(m_serviceLimitRefusals) + '\n';
    family(out, "lexavo_translate_requests_total", "counter", "Translate requests, by outcome.");
    labelled(out, "lexavo_translate_requests_total", "outcome", m_translateRequests);
    family(out, "lexavo_token_verification_failures_total", "counter",
           "ID tokens refused, on the socket and the API.");
    out += "lexavo_token_verification_failures_total " + QByteArray::number(m_tokenFailures) + '\n';
    family(out, "lexavo_connections_refused_total", "counter",
           "Connections refused or closed by a limit, by reason.");
    labelled(out, "lexavo_connections_refused_total", "reason", m_connectionsRefused);
    return out;
}

} // namespace lexavo::server
