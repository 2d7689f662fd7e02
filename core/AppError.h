#pragma once

#include <QString>
#include <stdexcept>

// An error raised inside a handler. It ends the handler where it is raised;
// the handler's entry point shows it in the error box and the program goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The error box shows messages as sentences.
inline QString withFullStop(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}
