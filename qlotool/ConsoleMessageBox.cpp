/*
 * Prints the box's text, or its key when the text is empty, to standard error and answers with its
 * default button.
 */
#include "qlotool/ConsoleMessageBox.h"

int ConsoleMessageBox::show(const platform::MessageBoxRequest &request) {
    m_err << (request.text.isEmpty() ? request.key : request.text) << Qt::endl;
    return platform::defaultAnswer(request.buttons, request.defaultButton);
}
