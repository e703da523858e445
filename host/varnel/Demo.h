// The demonstration: a demo client with an inheritance project, opened in the main window.
#pragma once
#include <string>

class MainWindow;

// The program's data folder ($XDG_DATA_HOME/varnel, else ~/.local/share/varnel).
std::string DatenOrdner();
// The demo database (in the user's data folder unless given).
std::string DemoDatenbank();
// Makes the demo client when it is missing and opens its inheritance project (made on first
// use), holding the calculation job's example declaration. False when the module is not loaded.
bool OeffneDemo(MainWindow& window);
