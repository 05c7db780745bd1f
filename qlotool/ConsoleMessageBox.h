#pragma once

#include "platform/MessageBox.h"

#include <QTextStream>

// Message boxes of a command-line program: the text goes to standard error (the key
// when there is no catalogue text) and the box answers with its default button.
class ConsoleMessageBox final : public platform::IMessageBox {
public:
    explicit ConsoleMessageBox(QTextStream &err) : m_err(err) {}
    int show(const platform::MessageBoxRequest &request) override;

private:
    QTextStream &m_err;
};
