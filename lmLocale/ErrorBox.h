#pragma once

/* Shows a failure of the package routines: the message, the system error number in hex
   and decimal, and where to get help. Goes to the registered handler, else to stderr. */
void lm_show_error(const char *message, int error_number);
