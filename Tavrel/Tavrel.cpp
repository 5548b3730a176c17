/*
 * Creates the GUID generator's main window, runs the application and returns its result as the
 * exit code.
 */
#include "MainForm.h"
#include "ui/Application.h"

int main(int argc, char* argv[]) {
  ui::TApplication Application(argc, argv);
  Application.CreateForm(tavrel::Form1);
  return Application.Run();
}
