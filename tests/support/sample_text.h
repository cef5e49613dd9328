#pragma once

#include <QString>

// Place names and digits of the game, repeated to the given length: a translator's typical input.
QString sampleText(int length);
