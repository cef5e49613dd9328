#pragma once

class QLabel;
class SettingsStore;

// The red line that tells the player what became of the settings file (moved aside,
// read-only, a change that could not be saved); hidden while there is nothing to tell.
QLabel *settingsStoreNotice(SettingsStore &store);
