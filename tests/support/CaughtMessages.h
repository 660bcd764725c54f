#pragma once
// Every message box answered through the hook and remembered while the
// object lives: OK boxes with OK, questions with Answer. For the tests of
// dialogs whose fixture is not an agenda's (AgendaFixture.h has its own).

#include "core/ui/MessageBox.h"

#include <vector>

class TCaughtMessages {
public:
    std::vector<TMessageRequest> Messages;
    TMsgResult Answer = TMsgResult::Yes;

    TCaughtMessages()
        : FHook([this](const TMessageRequest &request) {
              Messages.push_back(request);
              return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : Answer;
          })
    {
    }

private:
    TScopedMessageHook FHook;
};
