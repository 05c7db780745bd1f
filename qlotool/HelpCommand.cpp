/*
 * Prints the usage of every command and the meaning of each exit code to standard output, then
 * returns success.
 */
#include "qlotool/Commands.h"

namespace qlotool {

int help(Console &console) {
    // The operand counts described here have to agree with the ones run accepts. For example,
    // outgoing takes two operands plus an optional --runner, info takes exactly one, and send
    // takes any number of packages with an optional --to. Any other count gets exit code 1 instead
    // of this text. Exit codes 0, 1 and 2 listed here are the values of Success, UsageError and
    // Failed.
    console.out
        << "Usage: qlotool COMMAND ARGUMENTS\n"
           "\n"
           "Works with Quillo mail packages (.qlo files).\n"
           "\n"
           "Commands:\n"
           "  info FILE.qlo         check the package as opening it does and print its\n"
           "                        subject, sender, recipients, slideshow and pages\n"
           "                        (the blind-copy list only as a count)\n"
           "  unpack FILE.qlo DIR   unpack every file of the package into DIR\n"
           "  pack DIR FILE.qlo     pack the files of DIR (not its subfolders or links)\n"
           "                        into FILE.qlo, replacing it only once complete\n"
           "  web FILE.qlo DIR      unpack into DIR and write its Web pages afresh from\n"
           "                        the package's page descriptions (without the\n"
           "                        descriptions and extra data); start page\n"
           "                        DIR/$QLO$_Index.htm; DIR must not be the folder\n"
           "                        of FILE.qlo\n"
           "  outgoing FILE.qlo DIR [--runner]\n"
           "                        write into DIR (made when missing) what sending\n"
           "                        FILE.qlo as an attachment sends: the package\n"
           "                        without its blind-copy list (its voices compressed\n"
           "                        when the mail asks for that, its Web pages written\n"
           "                        from its descriptions when it has none) and, with\n"
           "                        --runner, the self-running FILE.run; prints the\n"
           "                        paths written\n"
           "  send FILE.qlo... [--to ADDR]\n"
           "                        send the packages through the SMTP server of the\n"
           "                        \"Connection\" section of User/User.INI, to the\n"
           "                        recipients of each package (or ADDR); the password\n"
           "                        comes from the file named by QUILLO_SMTP_PASSWORD_FILE,\n"
           "                        else from the desktop keyring when remembered there,\n"
           "                        else it is asked on the terminal; the activity log\n"
           "                        goes to standard error\n"
           "  --help                show this text\n"
           "\n"
           "Exit codes:\n"
           "  0  done\n"
           "  1  wrong usage\n"
           "  2  the package was refused or could not be read or written, or a mail\n"
           "     was not accepted by the server (the reason is printed on standard\n"
           "     error)\n";
    // The flush puts the whole text out before the command returns, so it is not left sitting in
    // the stream's buffer when the program ends.
    console.out.flush();
    // Every help spelling (help, --help, -h) exits with 0.
    return Success;
}

} // namespace qlotool
