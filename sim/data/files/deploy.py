# Copies the build to the staging hosts and restarts the service.
import subprocess
import sys

HOSTS = ["stage-1.example.com", "stage-2.example.com"]

def deploy(host, build="dist/app.tar.gz"):
    subprocess.run(["scp", build, host + ":/srv/app/"], check=True)
    subprocess.run(["ssh", host, "systemctl restart app"], check=True)

for host in sys.argv[1:] or HOSTS:
    deploy(host)