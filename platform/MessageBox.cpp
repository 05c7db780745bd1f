/*
 * Gives the answer of a box that is never shown, from a table that lists each button set's answers
 * padded to three entries.
 */
#include "platform/MessageBox.h"

#include <array>

namespace platform {

int defaultAnswer(MsgButtons buttons, int defaultButton)
{
    using Row = std::array<int, 3>;
    Row row{};
    switch (buttons) {
    // Sets with fewer than three buttons repeat their last answer, so YesNo with defaultButton 3
    // gives MsgNo.
    case MsgButtons::OK: row = {MsgOK, MsgOK, MsgOK}; break;
    case MsgButtons::OKCancel: row = {MsgOK, MsgCancel, MsgCancel}; break;
    case MsgButtons::AbortRetryIgnore: row = {MsgAbort, MsgRetry, MsgIgnore}; break;
    case MsgButtons::YesNoCancel: row = {MsgYes, MsgNo, MsgCancel}; break;
    case MsgButtons::YesNo: row = {MsgYes, MsgNo, MsgNo}; break;
    case MsgButtons::RetryCancel: row = {MsgRetry, MsgCancel, MsgCancel}; break;
    }
    // Out-of-range values such as 0 or 4 fall back to the first button.
    const int index = (defaultButton >= 1 && defaultButton <= 3) ? defaultButton - 1 : 0;
    return row[static_cast<size_t>(index)];
}

} // namespace platform
