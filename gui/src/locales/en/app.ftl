## Menu bar

menu-file = File
menu-edit = Edit
menu-geometry = Geometry
menu-analysis = Analysis
menu-view = View
menu-settings = Settings
menu-help = Help
menu-file-quit = Quit

## Start message

# $version (String) - the program version, e.g. 0.1.0
app-started = Quillbeam { $version } started.

## Bottom panel tabs

tab-messages = Messages
tab-results = Results
tab-diagnostics = Diagnostics

## Settings file

# $path (String) - the settings file; $error (String) - the reason
settings-unreadable-file = Cannot read settings { $path } ({ $error }); using defaults.
# $path (String) - the settings file; $error (String) - the reader's error with line and column
settings-invalid-file = Settings file { $path } is invalid ({ $error }); using defaults.
