## Diagnostic codes and model error messages
