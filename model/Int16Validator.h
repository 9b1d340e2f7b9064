#pragma once

#include <QValidator>

namespace quillmoor {

// Lets a value box hold only what can become a 16-bit number as it is typed:
// digits with an optional leading minus, within -32768..32767. The empty
// text and a lone "-" are allowed on the way (Intermediate) and nothing else.
class Int16Validator final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    // The text is a whole number in range, with nothing missing.
    static bool isComplete(const QString &text);
};

} // namespace quillmoor
