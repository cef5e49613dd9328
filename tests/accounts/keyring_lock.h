#pragma once

// Locks the session keyring's login collection through the secret service, as a screen
// lock would, for as long as it lives or until `unlock`, which gives the test session's
// password.
class KeyringLock {
public:
    KeyringLock();
    ~KeyringLock() { unlock(); }
    KeyringLock(const KeyringLock &) = delete;
    KeyringLock &operator=(const KeyringLock &) = delete;

    bool locked() const;
    void unlock();
};
