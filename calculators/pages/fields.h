// Reading numbers from the pages' fields: the one place where field text is parsed.
#pragma once

class QLineEdit;
class QString;

// The field's text as a double; text that is not a finite number counts as 0.
double readNumber(const QLineEdit *field);
double readNumber(const QString &text);

// The field's text as a base-10 int; text that is not an int counts as 0.
int readInteger(const QLineEdit *field);
