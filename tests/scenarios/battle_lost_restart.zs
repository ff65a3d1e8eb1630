# Nobody answers: the front dinosaur reaches the hero, the failed screen offers a retry, and
# the retry goes through the clouds and the intermediate scene back into the same level.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
set-pref Igrac 1
load-scene 2
frames 2
expect scene 2
expect text NivoBroj "Level 1"
expect inactive LevelFailedEkran
wait 40
expect active LevelFailedEkran
expect active Zatamni
tap FailedRestartDugme
expect active oblaci
wait 1.1
expect log "scene 3 loaded"
expect scene 2
expect text NivoBroj "Level 1"
expect pref TrenutniNivo 1
expect inactive LevelFailedEkran
# The clouds that came along open and go.
expect active oblaci
wait 1.1
expect inactive oblaci
