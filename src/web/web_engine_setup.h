#pragma once

// Settings the web engine reads once, before the QApplication exists: call it first in main().
void prepareWebEngine();
