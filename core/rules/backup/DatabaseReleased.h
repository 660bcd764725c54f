#pragma once
// Keeps the open database disconnected while its file is copied or
// replaced, and connects it again afterwards when it was connected.

class TDatabaseReleased {
public:
    TDatabaseReleased();
    ~TDatabaseReleased();
    TDatabaseReleased(const TDatabaseReleased &) = delete;
    TDatabaseReleased &operator=(const TDatabaseReleased &) = delete;

private:
    bool FWasConnected = false;
};
