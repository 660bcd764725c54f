#pragma once
// A text that does not convert to the value asked for.

#include <QString>
#include <stdexcept>

class TConvertError : public std::runtime_error {
public:
    explicit TConvertError(const QString &text) : std::runtime_error(text.toStdString()), FText(text) {}
    const QString &Text() const { return FText; }

private:
    QString FText;
};
