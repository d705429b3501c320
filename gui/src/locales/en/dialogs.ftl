## Editor windows
