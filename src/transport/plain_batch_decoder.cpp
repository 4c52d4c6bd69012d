#include "plain_batch_decoder.h"

namespace lexavo {

namespace {

constexpr int repeatedKey = -2;

// Position of `key` among the keys an object may hold, -1 for any other key, or `repeatedKey`
// when it already appeared in this object; `seen` has one bit per known key.
template<std::size_t N>
int claimKey(QByteArrayView key, const QByteArrayView (&known)[N], unsigned &seen) {
    for (std::size_t i = 0; i < N; ++i) {
        if (key != known[i])
            continue;
        if (seen & (1u << i))
            return repeatedKey;
        seen |= 1u << i;
        return int(i);
    }
    return -1;
}

// A cursor over the frame. Every reader returns false to give up on the shortcut; giving up is
// always safe because the staged classifier then decides.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_p(bytes.data())
        , m_end(bytes.data() + bytes.size()) {}

    void skipSpace() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    bool atEnd() const { return m_p == m_end; }
    bool take(char c) {
        skipSpace();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }
    char peek() {
        skipSpace();
        return m_p == m_end ? '\0' : *m_p;
    }
    bool literal(const char *word) {
        skipSpace();
        for (; *word; ++word, ++m_p) {
            if (m_p == m_end || *m_p != *word)
                return false;
        }
        return true;
    }

    bool string(QString *out, QByteArrayView *raw = nullptr) {
        if (!take('"'))
            return false;
        const char *start = m_p;
        bool ascii = true;
        while (m_p != m_end && *m_p != '"') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20 || c == '\\')
                return false; // control characters and escapes: left to the full parser
            if (c >= 0x80) {
                ascii = false;
                if (!skipUtf8Sequence())
                    return false;
                continue;
            }
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        const auto length = qsizetype(m_p - start);
        ++m_p;
        if (raw)
            *raw = QByteArrayView(start, length);
        if (out)
            *out = ascii ? QString::fromLatin1(start, length) : QString::fromUtf8(start, length);
        return true;
    }

    // An integer without fraction or exponent that fits 64 bits.
    bool integer(qint64 *out) {
        skipSpace();
        const bool negative = m_p != m_end && *m_p == '-';
        if (negative)
            ++m_p;
        if (m_p == m_end || *m_p < '0' || *m_p > '9' ||
            (*m_p == '0' && m_p + 1 != m_end && m_p[1] >= '0' && m_p[1] <= '9'))
            return false;
        qint64 value = 0;
        for (; m_p != m_end && *m_p >= '0' && *m_p <= '9'; ++m_p) {
            const int digit = *m_p - '0';
            if (__builtin_mul_overflow(value, 10, &value) ||
                __builtin_add_overflow(value, negative ? -digit : digit, &value))
                return false;
        }
        if (m_p != m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            return false;
        *out = value;
        return true;
    }

    // A number in plain notation, short enough that no parser could see it differently.
    bool plainNumber() {
        skipSpace();
        const char *start = m_p;
        if (m_p != m_end && *m_p == '-')
            ++m_p;
        const char *digits = m_p;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        if (m_p == digits || (*digits == '0' && m_p - digits > 1))
            return false;
        if (m_p != m_end && *m_p == '.') {
            const char *fraction = ++m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == fraction)
                return false;
        }
        return m_p - start <= 15 && (m_p == m_end || (*m_p != 'e' && *m_p != 'E'));
    }

private:
    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
    bool skipUtf8Sequence() {
        const auto lead = static_cast<unsigned char>(*m_p);
        int extra = 0;
        char32_t min = 0;
        char32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, min = 0x80, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, min = 0x800, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, min = 0x10000, cp = lead & 0x07;
        } else {
            return false;
        }
        if (m_end - m_p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            const auto c = static_cast<unsigned char>(m_p[i]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ||
            (cp & 0xFFFE) == 0xFFFE || (cp >= 0xFDD0 && cp <= 0xFDEF))
            return false; // noncharacters too: not worth matching the full parser's view of them
        m_p += extra + 1;
        return true;
    }

    const char *m_p;
    const char *m_end;
};

// A key's value under "text", "language" and the like: a string, or null for absent.
bool optionalString(Reader &in, std::optional<QString> *out) {
    if (in.peek() == 'n')
        return in.literal("null");
    QString value;
    if (!in.string(&value))
        return false;
    *out = std::move(value);
    return true;
}

bool optionalBool(Reader &in, std::optional<bool> *out) {
    switch (in.peek()) {
    case 'n':
        return in.literal("null");
    case 't':
        *out = true;
        return in.literal("true");
    case 'f':
        *out = false;
        return in.literal("false");
    default:
        return false;
    }
}

// "speaker" and "speaker_id" never fail the token: a wrong type only means no value.
bool flexibleInt(Reader &in, std::optional<qint64> *out) {
    const char c = in.peek();
    if (c == 'n')
        return in.literal("null");
    if (c == 't')
        return in.literal("true");
    if (c == 'f')
        return in.literal("false");
    if (c == '"') {
        QString text;
        if (!in.string(&text))
            return false;
        *out = parseFlexibleInt(QJsonValue(text));
        return true;
    }
    qint64 value = 0;
    if (!in.integer(&value))
        return false;
    *out = value;
    return true;
}

// A scalar under a key nobody reads; only simple values keep the shortcut.
bool skipScalar(Reader &in) {
    const char c = in.peek();
    if (c == '"')
        return in.string(nullptr);
    if (c == 'n')
        return in.literal("null");
    if (c == 't')
        return in.literal("true");
    if (c == 'f')
        return in.literal("false");
    return in.plainNumber();
}

bool readKey(Reader &in, QByteArrayView *key) {
    // Keys are compared as bytes: the ones that matter are plain ASCII.
    return in.string(nullptr, key) && in.take(':');
}

bool readToken(Reader &in, WebSocketToken *token) {
    if (!in.take('{'))
        return false;
    std::optional<QString> text;
    std::optional<bool> isFinal;
    std::optional<bool> final;
    unsigned seen = 0;
    if (in.take('}'))
        return true;
    do {
        QByteArrayView key;
        if (!readKey(in, &key))
            return false;
        static const QByteArrayView known[] = {
            QByteArrayView("text"),      QByteArrayView("is_final"),
            QByteArrayView("final"),     QByteArrayView("translation_status"),
            QByteArrayView("language"),  QByteArrayView("speaker"),
            QByteArrayView("speaker_id")};
        const int index = claimKey(key, known, seen);
        if (index == repeatedKey)
            return false; // which of two equal keys counts is the full parser's business
        bool ok = false;
        switch (index) {
        case 0:
            ok = optionalString(in, &text);
            break;
        case 1:
            ok = optionalBool(in, &isFinal);
            break;
        case 2:
            ok = optionalBool(in, &final);
            break;
        case 3:
            ok = optionalString(in, &token->translationStatus);
            break;
        case 4:
            ok = optionalString(in, &token->language);
            break;
        case 5:
            ok = flexibleInt(in, &token->speaker);
            break;
        case 6:
            ok = flexibleInt(in, &token->speakerID);
            break;
        default:
            ok = skipScalar(in);
            break;
        }
        if (!ok)
            return false;
    } while (in.take(','));
    token->text = text.value_or(QString());
    token->isFinal = isFinal.value_or(final.value_or(false));
    return in.take('}');
}

bool readTokens(Reader &in, QList<WebSocketToken> *tokens) {
    if (in.peek() == 'n')
        return in.literal("null");
    if (!in.take('['))
        return false;
    if (in.take(']'))
        return true;
    do {
        WebSocketToken token;
        if (!readToken(in, &token))
            return false;
        tokens->append(std::move(token));
    } while (in.take(','));
    return in.take(']');
}

} // namespace

std::optional<ServerMessage> classifyPlainBatch(QByteArrayView frame) {
    Reader in(frame);
    if (!in.take('{'))
        return std::nullopt;
    QList<WebSocketToken> tokens;
    std::optional<QString> status, type, error;
    unsigned seen = 0;
    if (!in.take('}')) {
        do {
            QByteArrayView key;
            if (!readKey(in, &key))
                return std::nullopt;
            static const QByteArrayView known[] = {QByteArrayView("tokens"),
                                                   QByteArrayView("status"), QByteArrayView("type"),
                                                   QByteArrayView("error")};
            // Keys the later stages read would change the outcome of a fall-through.
            if (key == QByteArrayView("text") || key == QByteArrayView("token") ||
                key == QByteArrayView("error_code") || key == QByteArrayView("error_message") ||
                key == QByteArrayView("warning"))
                return std::nullopt;
            const int index = claimKey(key, known, seen);
            if (index == repeatedKey)
                return std::nullopt;
            bool ok = false;
            switch (index) {
            case 0:
                ok = readTokens(in, &tokens);
                break;
            case 1:
                ok = optionalString(in, &status);
                break;
            case 2:
                ok = optionalString(in, &type);
                break;
            case 3:
                ok = optionalString(in, &error);
                break;
            default:
                ok = skipScalar(in);
                break;
            }
            if (!ok)
                return std::nullopt;
        } while (in.take(','));
        if (!in.take('}'))
            return std::nullopt;
    }
    in.skipSpace();
    if (!in.atEnd())
        return std::nullopt;

    if (isAuthenticatedStatus(status) || isAuthenticatedStatus(type))
        return ServerMessage{ServerMessage::Kind::Authenticated, {}, {}};
    if (type == QLatin1String("soniox_disconnected"))
        return ServerMessage{ServerMessage::Kind::SonioxDisconnected, {}, {}};
    if (error && !error->isEmpty())
        return ServerMessage{ServerMessage::Kind::ServerError, *error, {}};
    ServerMessage message; // with no tokens, every later stage finds nothing either
    if (!tokens.isEmpty()) {
        message.kind = ServerMessage::Kind::Tokens;
        message.tokens.reserve(tokens.size());
        for (const WebSocketToken &token : tokens)
            message.tokens.append(toTranscriptionToken(token));
    }
    return message;
}

} // namespace lexavo
