#pragma once

#include <QJsonObject>

namespace lexavo::server {

struct RelaySettings;

/// The speech service's start request for one session, from the app's configuration message:
/// the model through the settings' map, raw 16-bit PCM at the app's rate and channels, language
/// hints, identification, diarization, translation and the user's context when the app sends
/// one, as the service's object of general pairs, text, terms and translation terms, bounded.
/// Never the key: that travels in the handshake.
QJsonObject startRequest(const QJsonObject &appConfig, const RelaySettings &settings);

/// Bytes of audio per second for that configuration (for counting seconds relayed).
int audioBytesPerSecond(const QJsonObject &startRequest);

} // namespace lexavo::server
