# The way a child goes, for bench/measure-desktop.sh --walk: from the main menu to the map,
# level 1 through the clouds, won, "Next", lost, "Try again", the pause screen's way to the
# menu, the map again, the settings and back. Run with --real-time in a window; the taps mark
# the frame log, so each transition's frames can be found.
set-pref-text PitaoZaAgeGate aaa
frames 1
wait 5.5
tap ContinueDugme
wait 0.5
tap PlayDugme
wait 0.5
tap MatNextDugme
wait 0.8
tap Level1
wait 3
play right until active LevelClearedEkran within 120
wait 2.5
tap ClearedNextDugme
wait 3
play wrong until active LevelFailedEkran within 120
wait 1.5
tap FailedRestartDugme
wait 3
tap PauzaDugme
wait 0.5
tap MenuDugme
wait 0.5
tap YesQuitDugme
wait 3
back
wait 0.5
back
wait 0.8
tap SettingsDugme
wait 1
tap BackDugme
wait 1
