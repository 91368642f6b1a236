@rem Starts a program in this console, waits for it and prints the exit code
@rem Windows reports for it, apart from the exit status of Wine itself.
@echo program-start
@start "" /b /wait %*
@echo program-exit=%errorlevel%
