# The host bridge lives from the start scene on and takes the host's answers.
expect pref Sesija absent
frames 2
expect pref Sesija 1
host PromeniJezik ../../etc/passwd
expect log "unknown language ignored"
expect pref jezik absent
host PromeniJezik Srpski
expect log "PromeniJezik: Srpski"
expect pref jezik Srpski
frames 1
expect scene 1
expect active HolderZvuci
expect active VideoReklame
pause-app
resume-app
quit
