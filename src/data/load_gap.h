#pragma once

// What a page lacks of what the account and the documents could give it, and why, as the
// start-up load chain found it.
enum class LoadGap {
    None,       // everything it shows is in
    Waiting,    // still on its way
    NoApiKey,   // no key saved, so the account's progress is unknown
    KeyRefused, // the game's servers refused the saved key
    NoAnswer,   // the servers did not answer this run
};
