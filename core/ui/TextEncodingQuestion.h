#pragma once
// The question of an import whose file reads well and differently in
// Windows-1250 and in UTF-8 (core/base/TextEncoding.h): the lines that
// differ, each in both readings (up to KFileQuestionLines at a time, in a
// box wider than usual), or a line or a word that may be of the other
// encoding pasted in, answered by the buttons "Windows-1250", "UTF-8" and
// "Zrušiť" (the default: nothing is imported). Yes of the message hook
// answers Windows-1250, No UTF-8.
//
//   while (!read && choice.Question.Line > 0) {
//       if (!AnswerTextEncoding(choice, this)) return false;
//       read = ReadFile(...);
//   }

#include "core/base/TextEncoding.h"

#include <optional>

class QWidget;

std::optional<TTextEncoding> AskTextEncoding(const TTextEncodingQuestion &question, QWidget *parent);

// Asks the question the choice holds and records the answer in it, for the
// file to be read again; false when the user cancels. Each answer decides
// only what its question showed: the reader may ask again of another line.
bool AnswerTextEncoding(TTextEncodingChoice &choice, QWidget *parent);
