#pragma once

#include <QString>
#include <optional>

// The notes of the crash test's typist, keystroke by keystroke: a long note to start with, then
// typing with every seventh key a backspace, through letters, a non-breaking space, a line break
// and a character outside the basic plane (one keystroke, two UTF-16 units).
class TypedNotes {
public:
    const QString &text() const { return m_text; }
    int keystrokes() const { return m_keystrokes; }

    void press() {
        static const QString keys =
            QStringLiteral("Dose 5\u00a0mg, check \U0001F48A again\nnext patient: ");
        const int i = m_keystrokes++;
        if (i % 7 == 6) {
            if (m_text.size() > startLength)
                m_text.chop(m_text.back().isLowSurrogate() ? 2 : 1);
            return;
        }
        const QChar key = keys[i % keys.size()];
        if (key.isHighSurrogate())
            m_text += keys.mid(i % keys.size(), 2);
        else if (!key.isLowSurrogate())
            m_text += key;
    }

private:
    static constexpr qsizetype startLength = 256 * 1024;
    QString m_text = QString(startLength, QLatin1Char('n'));
    int m_keystrokes = 0;
};

// Notes rewritten whole each time, the number of the rewrite first: a change every character of
// which differs from the one before, so each is a long line in the journal.
struct RewrittenNotes {
    static QString text(int n) {
        return QString::number(n) + QLatin1Char(' ') +
               QString(50'000 + n % 7 * 1000, QChar(u'a' + n % 26));
    }
    /// The rewrite `notes` hold, none when they are empty or garbled.
    static std::optional<int> number(const QString &notes) {
        bool ok = false;
        const int n = notes.section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (notes.isEmpty() || !ok || n < 0 || notes != text(n))
            return notes.isEmpty() ? std::optional<int>(0) : std::nullopt;
        return n;
    }
};
