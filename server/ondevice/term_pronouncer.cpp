#include "term_pronouncer.h"

#include <QRegularExpression>
#include <array>
#include <dlfcn.h>
#include <mutex>

namespace lexavo::server {

namespace {

// espeak-ng's library is opened at run time: the -dev package that would let us link it is not
// part of the set-up, and without the library the letter rules still give an answer.
struct Espeak {
    using Initialize = int (*)(int output, int bufferLength, const char *path, int options);
    using SetVoiceByName = int (*)(const char *name);
    using TextToPhonemes = const char *(*)(const void **text, int textMode, int phonemeMode);

    static constexpr int retrievalOutput = 1; // no sound device is opened
    static constexpr int dontExitOnError = 0x8000;
    static constexpr int utf8Text = 1;
    static constexpr int ipaPhonemes = 0x02;

    TextToPhonemes textToPhonemes = nullptr;
    bool ready = false;
    std::mutex mutex; // the library keeps one global state

    static Espeak &instance() {
        static Espeak espeak;
        return espeak;
    }

private:
    Espeak() {
        void *library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        const auto initialize = reinterpret_cast<Initialize>(dlsym(library, "espeak_Initialize"));
        const auto setVoice =
            reinterpret_cast<SetVoiceByName>(dlsym(library, "espeak_SetVoiceByName"));
        textToPhonemes = reinterpret_cast<TextToPhonemes>(dlsym(library, "espeak_TextToPhonemes"));
        if (!initialize || !setVoice || !textToPhonemes)
            return;
        ready =
            initialize(retrievalOutput, 0, nullptr, dontExitOnError) > 0 && setVoice("en-us") == 0;
    }
};

// espeak-ng's US English IPA and the nearest phone of the acoustic model. Longer symbols are
// tried first, so diphthongs and affricates win over their parts.
struct IpaPhone {
    const char16_t *ipa;
    const char *phones;
};
constexpr IpaPhone ipaPhones[] = {
    {u"aɪ", "AY"}, {u"aʊ", "AW"}, {u"eɪ", "EY"},   {u"oʊ", "OW"},   {u"əʊ", "OW"},   {u"ɔɪ", "OY"},
    {u"tʃ", "CH"}, {u"dʒ", "JH"}, {u"ɑː", "AA"},   {u"ɜː", "ER"},   {u"ɔː", "AO"},   {u"oː", "AO"},
    {u"iː", "IY"}, {u"uː", "UW"}, {u"ɪə", "IH R"}, {u"eə", "EH R"}, {u"ʊə", "UH R"}, {u"ɑ", "AA"},
    {u"ɒ", "AA"},  {u"æ", "AE"},  {u"a", "AE"},    {u"ʌ", "AH"},    {u"ə", "AH"},    {u"ɐ", "AH"},
    {u"ᵻ", "IH"},  {u"ɚ", "ER"},  {u"ɜ", "ER"},    {u"ɝ", "ER"},    {u"ɔ", "AO"},    {u"o", "OW"},
    {u"ɛ", "EH"},  {u"e", "EH"},  {u"ɪ", "IH"},    {u"i", "IY"},    {u"ʊ", "UH"},    {u"u", "UW"},
    {u"b", "B"},   {u"d", "D"},   {u"ð", "DH"},    {u"f", "F"},     {u"ɡ", "G"},     {u"g", "G"},
    {u"h", "HH"},  {u"j", "Y"},   {u"k", "K"},     {u"l", "L"},     {u"ɫ", "L"},     {u"ɬ", "L"},
    {u"m", "M"},   {u"n", "N"},   {u"ŋ", "NG"},    {u"p", "P"},     {u"ɹ", "R"},     {u"r", "R"},
    {u"s", "S"},   {u"ʃ", "SH"},  {u"t", "T"},     {u"ɾ", "T"},     {u"ʔ", "T"},     {u"θ", "TH"},
    {u"v", "V"},   {u"w", "W"},   {u"x", "K"},     {u"ç", "HH"},    {u"z", "Z"},     {u"ʒ", "ZH"},
};

// Letter rules, longest first within the table's order; `next` limits a rule to letters
// followed by one of these.
struct LetterRule {
    const char *letters;
    const char *phones;
    const char *next = nullptr;
};
constexpr LetterRule letterRules[] = {
    {"tch", "CH"}, {"sch", "S K"}, {"ch", "CH"},   {"sh", "SH"},      {"th", "TH"},
    {"ph", "F"},   {"wh", "W"},    {"ck", "K"},    {"ng", "NG"},      {"qu", "K W"},
    {"ee", "IY"},  {"ea", "IY"},   {"oo", "UW"},   {"ou", "AW"},      {"ow", "OW"},
    {"ai", "EY"},  {"ay", "EY"},   {"oi", "OY"},   {"oy", "OY"},      {"au", "AO"},
    {"aw", "AO"},  {"ie", "IY"},   {"ei", "EY"},   {"er", "ER"},      {"ir", "ER"},
    {"ur", "ER"},  {"ar", "AA R"}, {"or", "AO R"}, {"c", "S", "eiy"}, {"g", "JH", "eiy"},
    {"a", "AE"},   {"b", "B"},     {"c", "K"},     {"d", "D"},        {"e", "EH"},
    {"f", "F"},    {"g", "G"},     {"h", "HH"},    {"i", "IH"},       {"j", "JH"},
    {"k", "K"},    {"l", "L"},     {"m", "M"},     {"n", "N"},        {"o", "AA"},
    {"p", "P"},    {"q", "K"},     {"r", "R"},     {"s", "S"},        {"t", "T"},
    {"u", "AH"},   {"v", "V"},     {"w", "W"},     {"x", "K S"},      {"y", "IH"},
    {"z", "Z"},
};

constexpr std::array<const char *, 26> letterNames{
    "EY",
    "B IY",
    "S IY",
    "D IY",
    "IY",
    "EH F",
    "JH IY",
    "EY CH",
    "AY",
    "JH EY",
    "K EY",
    "EH L",
    "EH M",
    "EH N",
    "OW",
    "P IY",
    "K Y UW",
    "AA R",
    "EH S",
    "T IY",
    "Y UW",
    "V IY",
    "D AH B AH L Y UW",
    "EH K S",
    "W AY",
    "Z IY",
};

constexpr std::array<const char *, 20> smallNumbers{
    "Z IH R OW",     "W AH N",          "T UW",
    "TH R IY",       "F AO R",          "F AY V",
    "S IH K S",      "S EH V AH N",     "EY T",
    "N AY N",        "T EH N",          "IH L EH V AH N",
    "T W EH L V",    "TH ER T IY N",    "F AO R T IY N",
    "F IH F T IY N", "S IH K S T IY N", "S EH V AH N T IY N",
    "EY T IY N",     "N AY N T IY N",
};
constexpr std::array<const char *, 10> tens{
    "",
    "",
    "T W EH N T IY",
    "TH ER D IY",
    "F AO R T IY",
    "F IH F T IY",
    "S IH K S T IY",
    "S EH V AH N T IY",
    "EY T IY",
    "N AY N T IY",
};

void append(QStringList &phones, const char *text) {
    phones.append(QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// 0 to 999 999 as said ("two thousand twenty"); longer runs of digits one by one.
void appendNumber(QStringList &phones, const QString &digits) {
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > 999999 || (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))) {
        for (const QChar digit : digits)
            append(phones, smallNumbers[size_t(digit.digitValue())]);
        return;
    }
    const auto belowThousand = [&phones](qlonglong n) {
        if (n >= 100) {
            append(phones, smallNumbers[size_t(n / 100)]);
            append(phones, "HH AH N D R AH D");
            n %= 100;
            if (n == 0)
                return;
        }
        if (n >= 20) {
            append(phones, tens[size_t(n / 10)]);
            if (n % 10)
                append(phones, smallNumbers[size_t(n % 10)]);
        } else {
            append(phones, smallNumbers[size_t(n)]);
        }
    };
    if (value >= 1000) {
        belowThousand(value / 1000);
        append(phones, "TH AW Z AH N D");
        if (value % 1000)
            belowThousand(value % 1000);
    } else {
        belowThousand(value);
    }
}

void appendLetters(QStringList &phones, const QString &word) {
    for (const QChar letter : word) {
        const int index = letter.toUpper().unicode() - 'A';
        if (index >= 0 && index < 26)
            append(phones, letterNames[size_t(index)]);
    }
}

void appendByRules(QStringList &phones, const QString &lower) {
    qsizetype at = 0;
    while (at < lower.size()) {
        // A final e is silent ("prednisone").
        if (at == lower.size() - 1 && lower.at(at) == QLatin1Char('e') && at >= 2)
            break;
        bool matched = false;
        for (const LetterRule &rule : letterRules) {
            const QLatin1String letters(rule.letters);
            if (!QStringView(lower).mid(at).startsWith(letters))
                continue;
            const qsizetype end = at + letters.size();
            if (rule.next &&
                (end >= lower.size() || !QLatin1String(rule.next).contains(lower.at(end))))
                continue;
            // Doubled consonants sound once ("ll", "ss").
            if (letters.size() == 1 && at > 0 && lower.at(at - 1) == lower.at(at) &&
                !QStringLiteral("aeiou").contains(lower.at(at))) {
                matched = true;
                at = end;
                break;
            }
            append(phones, rule.phones);
            at = end;
            matched = true;
            break;
        }
        if (!matched)
            ++at;
    }
}

// Consecutive equal phones come from spelling, not speech ("MRI" gives AA R R AY).
QStringList withoutRepeats(const QStringList &phones) {
    QStringList out;
    for (const QString &phone : phones) {
        if (out.isEmpty() || out.last() != phone)
            out.append(phone);
    }
    return out;
}

} // namespace

TermPronouncer::TermPronouncer(bool useEspeak) {
    m_espeak = useEspeak && Espeak::instance().ready;
}

TermPronouncer::Pronunciation TermPronouncer::pronounce(const QString &word) const {
    if (m_espeak) {
        Espeak &espeak = Espeak::instance();
        QString ipa;
        {
            const QByteArray utf8 = word.toUtf8();
            const std::lock_guard lock(espeak.mutex);
            const void *text = utf8.constData();
            // One call per clause: "Dr." ends one.
            while (text) {
                const char *phonemes =
                    espeak.textToPhonemes(&text, Espeak::utf8Text, Espeak::ipaPhonemes);
                if (!phonemes)
                    break;
                ipa += QString::fromUtf8(phonemes) + QLatin1Char(' ');
            }
        }
        if (QStringList phones = phonesOfIpa(ipa); !phones.isEmpty())
            return {phones, Source::Espeak};
    }
    return {phonesOfSpelling(word), Source::LetterRules};
}

QStringList TermPronouncer::phonesOfIpa(const QString &ipa) {
    QStringList phones;
    qsizetype at = 0;
    while (at < ipa.size()) {
        bool matched = false;
        for (const IpaPhone &entry : ipaPhones) {
            const QStringView symbol(entry.ipa);
            if (QStringView(ipa).mid(at).startsWith(symbol)) {
                append(phones, entry.phones);
                at += symbol.size();
                matched = true;
                break;
            }
        }
        // Stress and length marks, spaces and anything unknown carry no phone of their own.
        if (!matched)
            ++at;
    }
    return withoutRepeats(phones);
}

QStringList TermPronouncer::phonesOfSpelling(const QString &word) {
    static const QRegularExpression pieces(QStringLiteral("[0-9]+|[A-Za-z']+"));
    QStringList phones;
    for (auto it = pieces.globalMatch(word); it.hasNext();) {
        const QString piece = it.next().captured();
        if (piece.front().isDigit()) {
            appendNumber(phones, piece);
        } else {
            const QString letters = piece.toLower().remove(QLatin1Char('\''));
            const bool abbreviation = piece.size() >= 2 && piece == piece.toUpper();
            // A word without a vowel cannot be read as a word either ("mRNA" is read "RNA").
            const bool vowelless =
                !letters.contains(QRegularExpression(QStringLiteral("[aeiouy]")));
            if (abbreviation || vowelless || letters.size() == 1)
                appendLetters(phones, letters);
            else
                appendByRules(phones, letters);
        }
    }
    return withoutRepeats(phones);
}

} // namespace lexavo::server
