#pragma once

#include "text_result.h"

namespace lexavo {

/// Translates a text through the backend; calls back once, on the main thread.
class Translator {
public:
    virtual ~Translator() = default;
    virtual void translate(const QString &text, const QString &sourceLanguage,
                           const QString &targetLanguage, TextCallback done) = 0;
    /// Token provider for later requests; without one requests go out unauthorised.
    virtual void setTokenProvider(TokenProvider provider) = 0;
};

} // namespace lexavo
