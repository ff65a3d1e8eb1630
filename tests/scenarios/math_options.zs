# First start: only addition is on; the math options screen's switches and options.
load-scene 1
wait 1
tap PlayDugme
expect active MatematikaEkran
expect pref Sabiranje a
expect pref Mnozenje absent
expect pref SabiranjeOpcija 0
expect active ZatamniMno
# The only operation that is on cannot be switched off: no sound, no change.
tap HolderSliderSab
expect sound none
wait 0.5
expect sound none
expect inactive ZatamniSab
# A tap switches multiplication on.
tap HolderSliderMno
expect sound 1
expect inactive ZatamniMno
# Division's knob, held 0.3 s and let go right of the middle: on, and sound 1 once it arrives.
drag 344 781 425 781 0.3
expect sound none
expect inactive ZatamniDelj
wait 0.2
expect sound 1
# Options are stored at once; choosing the same one again stores nothing.
tap SabiranjeOpseg4
expect pref SabiranjeOpcija 4
delete-pref SabiranjeOpcija
tap SabiranjeOpseg4
expect pref SabiranjeOpcija absent
# The switches are stored when the screen is left, here by the back key.
expect pref Mnozenje absent
back
expect active GlavniMeni
expect pref Mnozenje a
expect pref Deljenje a
expect pref Sabiranje a
