; The Skarveld installer, for all users of the machine. The program finds
; the simulator module to install beside its own executable, so the module
; ships beside Skarveld.exe; the shortcuts start the program in its own
; folder all the same. The program keeps its log and settings in the roaming
; folder: the installer sets it up for the account that installs, and the
; program sets up its own for every other account at its first start, as
; Program Files is not writable for a normal user.
;
; Built by scripts/package, which defines:
;   VERSION         the program's version, three numbers ("2.2.5")
;   EXE             Skarveld.exe of a Windows build
;   MODULE_DIR      the module's source folder
;   ICON            the application icon
;   OUT_FILE        the installer to write
;   SIMCONNECT_DLL  (optional) the simulator SDK's redistributable SimConnect.dll
;   SIGN_COMMAND    (optional) a command that signs the file named by its last
;                   argument in place, run on the uninstaller before it is
;                   packed and on the finished installer
;
; Silent use: Setup.exe /S [/STARTWITHMSFS] [/D=folder], where
; /STARTWITHMSFS turns "Start with MSFS" on as its unticked component does;
; Uninstall.exe /S keeps the user's
; log and settings, Uninstall.exe /S /REMOVESETTINGS removes them too. While
; Skarveld runs, both ask for it to be closed; silent, they change nothing
; and end with exit code 2.

Unicode true
Target amd64-unicode
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define PRODUCT "Brindlecove Skarveld"
!define PUBLISHER "Brindlecove"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define STATE_FOLDER "Brindlecove MSFS 2024"
!define MODULE "Brindlecove_WASM_V2.0.3"
; The saved Community folder's text for "none saved yet".
!define NO_SAVED_FOLDER "94340634"
; The single-instance mutex the running program holds, "Local\$myprogram$"
; (each $$ is one dollar sign).
!define INSTANCE_MUTEX "Local\$$myprogram$$"
!define SYNCHRONIZE 0x00100000
!define ERROR_ACCESS_DENIED 5
; The exit code of a silent run that found Skarveld running.
!define EXIT_RUNNING 2

!ifdef SIGN_COMMAND
  !uninstfinalize '${SIGN_COMMAND} "%1"' = 0
  !finalize '${SIGN_COMMAND} "%1"' = 0
!endif

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" InstallLocation
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey ProductName "Skarveld"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "Skarveld Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Writes CONTENT to FILE unless FILE exists: a user's settings survive a
; repair or an update.
!macro CreateUnlessPresent FILE CONTENT
  ${IfNot} ${FileExists} "${FILE}"
    FileOpen $0 "${FILE}" w
    FileWrite $0 "${CONTENT}"
    FileClose $0
  ${EndIf}
!macroend

; Skarveld is running while its mutex exists; one made under another account
; cannot be opened, but exists all the same. Asks for it to be closed until
; it is, or ends without a change: at once when silent.
!macro CloseRunningSkarveld UN TEXT
Function ${UN}CloseRunningSkarveld
  ${Do}
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${INSTANCE_MUTEX}") p .r0 ?e'
    Pop $1
    ${If} $0 != 0
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 != ${ERROR_ACCESS_DENIED}
      ${Break}
    ${EndIf}
    ${If} ${Silent}
    ${OrIfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXT}" /SD IDCANCEL IDRETRY`
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro CloseRunningSkarveld "" "Skarveld is running. Close Skarveld, then click Retry to install, or Cancel to leave it as it is."
!insertmacro CloseRunningSkarveld "un." "Skarveld is running. Close Skarveld, then click Retry to remove it, or Cancel to keep it installed."

Section "Skarveld" SecProgram
  SectionIn RO
  ; Once more: the pages leave time to start it.
  Call CloseRunningSkarveld
  SetOutPath "$INSTDIR"
  File "${EXE}"
!ifdef SIMCONNECT_DLL
  File "${SIMCONNECT_DLL}"
!endif
  ; The module as shipped, with nothing left of an earlier installation's.
  RMDir /r "$INSTDIR\${STATE_FOLDER}\${MODULE}"
  SetOutPath "$INSTDIR\${STATE_FOLDER}\${MODULE}"
  File /r "${MODULE_DIR}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; A shortcut's working directory is the output path when it is made.
  SetOutPath "$INSTDIR"
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\Skarveld.lnk" "$INSTDIR\Skarveld.exe"

  SetShellVarContext current
  CreateDirectory "$APPDATA\Brindlecove"
  CreateDirectory "$APPDATA\${STATE_FOLDER}"
  !insertmacro CreateUnlessPresent "$APPDATA\${STATE_FOLDER}\Brindlecove_log.txt" ""
  !insertmacro CreateUnlessPresent "$APPDATA\${STATE_FOLDER}\path.txt" "${NO_SAVED_FOLDER}"
  !insertmacro CreateUnlessPresent "$APPDATA\${STATE_FOLDER}\expedstatus.txt" "0"
SectionEnd

Section "Desktop shortcut" SecDesktop
  SetOutPath "$INSTDIR"
  SetShellVarContext all
  CreateShortcut "$DESKTOP\Skarveld.lnk" "$INSTDIR\Skarveld.exe"
SectionEnd

; Off unless ticked or asked for by /STARTWITHMSFS. The program itself puts
; its entry in the exe.xml of every edition of the installing account, as
; its setting does, so that every other add-on's entry stays as it was.
Section /o "Start with MSFS" SecStartWithMsfs
  ExecWait '"$INSTDIR\Skarveld.exe" /startwithmsfs on' $0
  ${If} $0 != 0
    DetailPrint "Start with MSFS: not every edition's exe.xml could take Skarveld's entry; the setting in Skarveld says why."
  ${EndIf}
SectionEnd

; After the sections, whose indices it names.
Function .onInit
  Call CloseRunningSkarveld
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/STARTWITHMSFS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecStartWithMsfs}
  ${EndIf}
FunctionEnd

; Apps & Features, written last so that the size counts every file.
Section "-Uninstall entry"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\Skarveld.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

; While the program is still there: it takes its own entry out of every
; edition's exe.xml it finds, and nothing else. Its setting's file goes with
; the settings, or stays with them; one the program kept beside itself goes
; with the program.
Section "-un.Start with MSFS"
  ExecWait '"$INSTDIR\Skarveld.exe" /startwithmsfs off' $0
  ${If} $0 != 0
    DetailPrint "Start with MSFS: an exe.xml could not be read or written; Skarveld's entry may still be in it."
  ${EndIf}
SectionEnd

; Unselected unless the user ticks it or passes /REMOVESETTINGS.
Section /o "un.Log and settings" SecRemoveSettings
  SetShellVarContext current
  RMDir /r "$APPDATA\${STATE_FOLDER}"
  ; Only while empty: the entry may be shared with other Brindlecove software.
  RMDir "$APPDATA\Brindlecove"
SectionEnd

Section "-un.Program"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Skarveld.lnk"
  Delete "$DESKTOP\Skarveld.lnk"
  Delete "$INSTDIR\Skarveld.exe"
  Delete "$INSTDIR\SimConnect.dll"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$INSTDIR\${STATE_FOLDER}\startwithmsfs.txt"
  RMDir /r "$INSTDIR\${STATE_FOLDER}\${MODULE}"
  ; Not recursive: the folder may have been one the user chose and filled.
  RMDir "$INSTDIR\${STATE_FOLDER}"
  RMDir "$INSTDIR"
  ; Last, and only once the program is gone: a program left behind keeps the
  ; entry through which it can be removed.
  ${IfNot} ${FileExists} "$INSTDIR\Skarveld.exe"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

Function un.onInit
  Call un.CloseRunningSkarveld
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecRemoveSettings}
  ${EndIf}
FunctionEnd
