#pragma once
// The question of an import whose file reads well and differently in
// Windows-1250 and in UTF-8 (core/base/TextEncoding.h): the first line that
// differs in both readings, answered by the buttons "Windows-1250", "UTF-8"
// and "Zrušiť" (the default: nothing is imported). Yes of the message hook
// answers Windows-1250, No UTF-8.
//
//   choice.Chosen = AskTextEncoding(choice.Question, this);
//   if (!choice.Chosen) return false;

#include "core/base/TextEncoding.h"

#include <optional>

class QWidget;

std::optional<TTextEncoding> AskTextEncoding(const TTextEncodingQuestion &question, QWidget *parent);
