#pragma once

#include "platform/MessageBox.h"

#include <QList>
#include <deque>

namespace testing_support {

// Records every box the code shows and answers from a queue the test fills;
// with an empty queue a box gets its default button. Installed for its lifetime.
class RecordingMessageBox final : public platform::IMessageBox {
public:
    RecordingMessageBox();
    ~RecordingMessageBox() override;

    int show(const platform::MessageBoxRequest &request) override;

    void answer(int result) { m_answers.push_back(result); }
    const QList<platform::MessageBoxRequest> &shown() const { return m_shown; }
    QStringList keys() const;
    void clear() { m_shown.clear(); }

private:
    platform::IMessageBox *m_previous;
    std::deque<int> m_answers;
    QList<platform::MessageBoxRequest> m_shown;
};

} // namespace testing_support
