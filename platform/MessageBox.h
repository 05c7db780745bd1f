#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Answers keep the classic numeric values because callers store and compare them.
enum MsgResult : int {
    MsgOK = 1,
    MsgCancel = 2,
    MsgAbort = 3,
    MsgRetry = 4,
    MsgIgnore = 5,
    MsgYes = 6,
    MsgNo = 7
};

struct MessageBoxRequest {
    QString key; // catalogue key when the text came from the catalogue, else empty
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 1; // 1-based among the buttons
    QStringList captions;  // in place of the buttons' standard captions, in their order
};

// Every message box of the program goes through one of these.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual int show(const MessageBoxRequest &request) = 0;
};

// The answer a box gives when nobody can be asked: its default button.
int defaultAnswer(MsgButtons buttons, int defaultButton);

} // namespace platform
