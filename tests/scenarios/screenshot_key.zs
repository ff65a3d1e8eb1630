# The S key writes the screen at twice the window's size into the data folder and logs where.
wait 0.5
key S
expect log "screenshot "
expect log "Engleski.png"
expect data-png 3840x2160
# The screenshot object lives on in every later scene.
load-scene 2
wait 0.5
expect active Slikanje
