# The privacy button's note when no browser could be started (a headless run starts none).
load-scene 1
frames 2
tap SettingsDugme
wait 0.5
tap PrivacyDugme
frames 2
expect active NapomenaNeotvorena
screenshot docs/screenshots/settings-privacy-note.png
