/*
 * Installs RecordingMessageBox as the message box service for its lifetime and records every
 * request. show answers from the queued answers first and then from platform::defaultAnswer; keys
 * lists the request keys in the order shown.
 */
#include "RecordingMessageBox.h"

#include "platform/Services.h"

namespace testing_support {

RecordingMessageBox::RecordingMessageBox() : m_previous(platform::setMessageBox(this)) {}

RecordingMessageBox::~RecordingMessageBox() { platform::setMessageBox(m_previous); }

int RecordingMessageBox::show(const platform::MessageBoxRequest &request)
{
    m_shown.append(request);
    // Once the queued answers run out, the answer comes from the request's buttons and default
    // button.
    if (m_answers.empty())
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    const int result = m_answers.front();
    m_answers.pop_front();
    return result;
}

QStringList RecordingMessageBox::keys() const
{
    QStringList result;
    for (const auto &request : m_shown)
        result.append(request.key);
    return result;
}

} // namespace testing_support
