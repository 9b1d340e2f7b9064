; Quillmoor's part of its NSIS installer and uninstaller, included into
; CMake's template (cmake/WindowsPackaging.cmake) after its languages.
; QUILLMOOR_MUTEX and QUILLMOOR_UNINSTALL_KEY come from CPACK_NSIS_DEFINES.

!include FileFunc.nsh

; Whether the uninstaller running is the one the registration names, the
; only one that may take the registration away.
Var QUILLMOOR_REGISTERED

LangString QuillmoorRunning ${LANG_ENGLISH} "Quillmoor is running. Close all its windows, then choose Retry. Cancel stops here and leaves Quillmoor as it is."
LangString QuillmoorRunning ${LANG_GERMAN} "Quillmoor läuft. Schließen Sie alle seine Fenster und wählen Sie dann „Wiederholen“. „Abbrechen“ hört hier auf und lässt Quillmoor, wie es ist."
LangString QuillmoorRunning ${LANG_SPANISH} "Quillmoor se está ejecutando. Cierre todas sus ventanas y elija «Reintentar». «Cancelar» se detiene aquí y deja Quillmoor como está."
LangString QuillmoorRunning ${LANG_FRENCH} "Quillmoor est en cours d'exécution. Fermez toutes ses fenêtres, puis choisissez « Recommencer ». « Annuler » s'arrête ici et laisse Quillmoor tel quel."
LangString QuillmoorRunning ${LANG_ITALIAN} "Quillmoor è in esecuzione. Chiudi tutte le sue finestre, poi scegli «Riprova». «Annulla» si ferma qui e lascia Quillmoor com'è."
LangString QuillmoorRunning ${LANG_POLISH} "Quillmoor jest uruchomiony. Zamknij wszystkie jego okna, a potem wybierz „Ponów próbę”. „Anuluj” przerywa i pozostawia Quillmoor bez zmian."
LangString QuillmoorRunning ${LANG_PORTUGUESEBR} "O Quillmoor está em execução. Feche todas as janelas dele e escolha “Repetir”. “Cancelar” para aqui e deixa o Quillmoor como está."

LangString QuillmoorFilesLeft ${LANG_ENGLISH} "Some of Quillmoor's files in $INSTDIR could not be removed: another program is using them. Close it and run the uninstaller again."
LangString QuillmoorFilesLeft ${LANG_GERMAN} "Einige Dateien von Quillmoor in $INSTDIR konnten nicht entfernt werden, weil ein anderes Programm sie verwendet. Schließen Sie es und starten Sie die Deinstallation erneut."
LangString QuillmoorFilesLeft ${LANG_SPANISH} "No se han podido eliminar algunos archivos de Quillmoor en $INSTDIR porque otro programa los está usando. Ciérrelo y vuelva a ejecutar el desinstalador."
LangString QuillmoorFilesLeft ${LANG_FRENCH} "Certains fichiers de Quillmoor dans $INSTDIR n'ont pas pu être supprimés, car un autre programme les utilise. Fermez-le, puis relancez la désinstallation."
LangString QuillmoorFilesLeft ${LANG_ITALIAN} "Alcuni file di Quillmoor in $INSTDIR non sono stati rimossi perché un altro programma li sta usando. Chiudilo ed esegui di nuovo la disinstallazione."
LangString QuillmoorFilesLeft ${LANG_POLISH} "Nie udało się usunąć niektórych plików Quillmoor z $INSTDIR, bo używa ich inny program. Zamknij go i uruchom dezinstalator ponownie."
LangString QuillmoorFilesLeft ${LANG_PORTUGUESEBR} "Alguns arquivos do Quillmoor em $INSTDIR não puderam ser removidos porque outro programa os está usando. Feche-o e execute o desinstalador novamente."

LangString QuillmoorEarlierLeft ${LANG_ENGLISH} "The Quillmoor installed in $R1 could not be uninstalled, so nothing was installed. Close Quillmoor and run the installer again."
LangString QuillmoorEarlierLeft ${LANG_GERMAN} "Das in $R1 installierte Quillmoor konnte nicht deinstalliert werden; daher wurde nichts installiert. Schließen Sie Quillmoor und starten Sie das Installationsprogramm erneut."
LangString QuillmoorEarlierLeft ${LANG_SPANISH} "No se ha podido desinstalar el Quillmoor instalado en $R1, así que no se ha instalado nada. Cierre Quillmoor y vuelva a ejecutar el instalador."
LangString QuillmoorEarlierLeft ${LANG_FRENCH} "Le Quillmoor installé dans $R1 n'a pas pu être désinstallé ; rien n'a donc été installé. Fermez Quillmoor, puis relancez le programme d'installation."
LangString QuillmoorEarlierLeft ${LANG_ITALIAN} "Non è stato possibile disinstallare il Quillmoor installato in $R1, quindi non è stato installato nulla. Chiudi Quillmoor ed esegui di nuovo il programma di installazione."
LangString QuillmoorEarlierLeft ${LANG_POLISH} "Nie udało się odinstalować Quillmoor zainstalowanego w $R1, więc nic nie zainstalowano. Zamknij Quillmoor i uruchom instalator ponownie."
LangString QuillmoorEarlierLeft ${LANG_PORTUGUESEBR} "Não foi possível desinstalar o Quillmoor instalado em $R1, por isso nada foi instalado. Feche o Quillmoor e execute o instalador novamente."

LangString QuillmoorDesktopShortcut ${LANG_ENGLISH} "Desktop shortcut"
LangString QuillmoorDesktopShortcut ${LANG_GERMAN} "Verknüpfung auf dem Desktop"
LangString QuillmoorDesktopShortcut ${LANG_SPANISH} "Acceso directo en el escritorio"
LangString QuillmoorDesktopShortcut ${LANG_FRENCH} "Raccourci sur le Bureau"
LangString QuillmoorDesktopShortcut ${LANG_ITALIAN} "Collegamento sul desktop"
LangString QuillmoorDesktopShortcut ${LANG_POLISH} "Skrót na pulpicie"
LangString QuillmoorDesktopShortcut ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"

; Offered on the components page, unticked; the core section makes it.
Section /o "$(QuillmoorDesktopShortcut)" quillmoor_desktop
SectionEnd

; Waits, asking, until no editor holds its mutex (in this session or, by
; its Global\ name, in another); Cancel, or a silent run that finds one,
; fails the whole run with exit code 2 before any file is touched.
!macro QUILLMOOR_AWAIT_CLOSED UN
Function ${UN}QuillmoorAwaitClosed
  Push $0
  look:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${QUILLMOOR_MUTEX}") p .r0'
    IntPtrCmp $0 0 0 found found
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${QUILLMOOR_MUTEX}") p .r0'
    IntPtrCmp $0 0 closed found found
  found:
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(QuillmoorRunning)" /SD IDCANCEL IDRETRY look
    Pop $0
    SetErrorLevel 2
    Abort "$(QuillmoorRunning)"
  closed:
  Pop $0
FunctionEnd
!macroend
!insertmacro QUILLMOOR_AWAIT_CLOSED ""
!insertmacro QUILLMOOR_AWAIT_CLOSED "un."

; Before an install, wherever it goes: the install the registration names is
; removed by its own uninstaller, run in place so that its exit code tells
; whether it removed everything; then that uninstaller and its folder go
; too, which it cannot remove itself while it runs.
Function QuillmoorRemoveEarlier
  ReadRegStr $R0 SHCTX "${QUILLMOOR_UNINSTALL_KEY}" "UninstallString"
  StrCmp $R0 "" done
  StrCpy $R2 $R0 1
  StrCmp $R2 '"' 0 +2
    StrCpy $R0 $R0 "" 1
  StrCpy $R2 $R0 1 -1
  StrCmp $R2 '"' 0 +2
    StrCpy $R0 $R0 -1
  ; A registration whose uninstaller is gone is written anew by this install.
  IfFileExists $R0 0 done
  ${GetParent} $R0 $R1
  ClearErrors
  ExecWait '"$R0" /S _?=$R1' $R2
  IfErrors left
  StrCmp $R2 0 0 left
  Delete $R0
  RMDir $R1
  Goto done
  left:
    MessageBox MB_OK|MB_ICONSTOP "$(QuillmoorEarlierLeft)" /SD IDOK
    SetErrorLevel 2
    Abort "$(QuillmoorEarlierLeft)"
  done:
FunctionEnd

; After the files: "Open with" for .bin files, the desktop shortcut when
; ticked, and the size Apps & features shows.
Function QuillmoorRegister
  WriteRegStr SHCTX "Software\Classes\Applications\quillmoor.exe" "FriendlyAppName" "Quillmoor"
  WriteRegStr SHCTX "Software\Classes\Applications\quillmoor.exe\SupportedTypes" ".bin" ""
  WriteRegStr SHCTX "Software\Classes\Applications\quillmoor.exe\shell\open\command" "" '"$INSTDIR\quillmoor.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.bin\OpenWithList\quillmoor.exe" "" ""
  SectionGetFlags ${quillmoor_desktop} $0
  IntOp $0 $0 & ${SF_SELECTED}
  IntCmp $0 ${SF_SELECTED} 0 no_desktop no_desktop
    CreateShortCut "$DESKTOP\Quillmoor.lnk" "$INSTDIR\quillmoor.exe"
  no_desktop:
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${QUILLMOOR_UNINSTALL_KEY}" "EstimatedSize" "$0"
FunctionEnd

; Before the uninstaller removes anything: it waits for the editor to close,
; and takes away "Open with", .bin's list when nothing else is in it and the
; desktop shortcut only when it is the registered one, so that the uninstaller
; left in an old folder never takes them from the install that replaced it.
Function un.QuillmoorUnregister
  Call un.QuillmoorAwaitClosed
  StrCpy $QUILLMOOR_REGISTERED 0
  ReadRegStr $0 SHCTX "${QUILLMOOR_UNINSTALL_KEY}" "UninstallString"
  StrCmp $0 '"$INSTDIR\Uninstall.exe"' 0 done
  StrCpy $QUILLMOOR_REGISTERED 1
  DeleteRegKey SHCTX "Software\Classes\Applications\quillmoor.exe"
  DeleteRegKey SHCTX "Software\Classes\.bin\OpenWithList\quillmoor.exe"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.bin\OpenWithList"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.bin"
  Delete "$DESKTOP\Quillmoor.lnk"
  done:
  RMDir "$INSTDIR\zlib\temp"
  ; The files' removal, which follows, sets the error flag for each file
  ; it could not remove.
  ClearErrors
FunctionEnd
