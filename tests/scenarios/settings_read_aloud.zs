# The settings' switch for reading aloud: off at first, stored at once, and turned on it says
# a first sum so the grown-up hears the voice.
load-scene 1
wait 2
tap SettingsDugme
expect active SettingsEkran
expect active CitajDugme
expect pref Citaj absent
tap CitajDugme
expect pref Citaj "a"
expect log "speak: 2 plus 3"
expect inactive NapomenaBezGlasa
tap CitajDugme
expect pref Citaj "b"
back
expect pref Citaj "b"
