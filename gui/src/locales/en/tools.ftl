## Severity tags of the messages log

log-info = INFO
log-warning = WARNING
log-error = ERROR
