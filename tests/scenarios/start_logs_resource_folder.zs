# The log says which resource folder this run uses.
expect log "resource folder: "
expect scene 0
